import QtQuick
import Facets.Core
import Facets.Shell
import Facets.Vocabulary
import Facets.Ui

// The item board of one vocabulary card: the grid view (pages of four,
// ScrollView2) and the single view (one item per page, ScrollView1), both
// horizontal strips whose content panels are 1536 units a page.
ScreenBase {
    id: screen
    ClassroomObjs { id: controller }
    FunctionsClass { id: functions }
    SceneControl { }

    readonly property real unit: width / 1536   // content units to pixels
    // While the board creates its items, which make their looks once they
    // are in place.
    readonly property bool building: controller.building
    readonly property real headerHeight: 112 * Theme.u

    // Snapping and paging of a strip; `starts` are the content x of its pages.
    component Strip: Flickable {
        id: strip
        property var starts: [0]
        readonly property int page: nearest(contentX)
        x: 0
        y: 0
        width: screen.width
        height: screen.height
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        function nearest(cx) {
            let best = 0
            for (let i = 1; i < starts.length; ++i)
                if (Math.abs(starts[i] - cx) < Math.abs(starts[best] - cx)) best = i
            return best
        }
        // Set once by the board: the page it opens at, without gliding.
        property int opening: -1
        onOpeningChanged: if (opening >= 0) contentX = Math.max(0, Math.min(starts[Math.min(opening, starts.length - 1)], contentWidth - width))
        function show(index) {
            const i = Math.max(0, Math.min(starts.length - 1, index))
            glide.to = Math.max(0, Math.min(starts[i], contentWidth - width))
            glide.restart()
        }
        onMovementEnded: show(nearest(contentX))
        // A strip that is hidden ends its glide at once, at its page: the
        // board may place it before it shows it again (a word tapped in the
        // grid opens the single view at that word).
        onVisibleChanged: if (!visible && glide.running) glide.complete()
        NumberAnimation on contentX { id: glide; running: false; duration: 260; easing.type: Easing.OutCubic }
    }

    // The grid view.
    Strip {
        id: grid
        objectName: "ScrollView2"
        visible: controller.gridView
        contentWidth: gridPanel.width * screen.unit
        starts: {
            const kids = groups.children
            const out = [0]
            for (let i = 4; i < kids.length; i += 4)
                out.push(Math.min(kids[i].x - kids[0].x, contentWidth - width))
            return out
        }
        // 0: the content panel
        Item { id: gridPanel; transformOrigin: Item.TopLeft; scale: screen.unit; width: 1536; height: grid.height / screen.unit }
        Item { id: groups; objectName: "GRUPOSde4" }
    }

    // The single view.
    Strip {
        id: solo
        objectName: "ScrollView1"
        visible: controller.singleShown
        contentWidth: soloPanel.width * screen.unit
        starts: {
            const out = []
            for (let i = 0; i < Math.max(1, soloPanel.width / 1536); ++i) out.push(i * screen.width)
            return out
        }
        // 0: the content panel
        Item { id: soloPanel; transformOrigin: Item.TopLeft; scale: screen.unit; width: 0; height: solo.height / screen.unit }
        Item { objectName: "grupo_foto" }
    }

    // Page arrows of whichever view is up.
    readonly property Strip strip: solo.visible ? solo : grid
    IconButton {
        objectName: solo.visible ? "solo_prev" : "grid_prev"
        visible: screen.strip.page > 0
        glyph: "◀️"
        name: qsTr("Previous page")
        color: Theme.paper
        x: 24 * Theme.u
        y: (screen.height + screen.headerHeight) / 2 - height / 2
        onClicked: screen.strip.show(screen.strip.page - 1)
    }
    IconButton {
        objectName: solo.visible ? "solo_next" : "grid_next"
        visible: screen.strip.page < screen.strip.starts.length - 1
        glyph: "▶️"
        name: qsTr("Next page")
        color: Theme.paper
        x: screen.width - width - 24 * Theme.u
        y: (screen.height + screen.headerHeight) / 2 - height / 2
        onClicked: screen.strip.show(screen.strip.page + 1)
    }
    Rectangle {
        visible: screen.strip.starts.length > 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height - height - 18 * Theme.u
        width: pageText.implicitWidth + 40 * Theme.u
        height: 44 * Theme.u
        radius: height / 2
        color: Theme.frostStrong
        Text {
            textFormat: Text.PlainText
            id: pageText
            anchors.centerIn: parent
            text: (screen.strip.page + 1) + " / " + screen.strip.starts.length
            color: Theme.ink
            font.family: Theme.font
            font.bold: true
            font.pixelSize: Theme.smallSize
        }
    }

    // A new word from any page of either view (the grid's last tile also
    // adds one).
    FButton {
        objectName: "btn_add_word"
        text: qsTr("Add a word")
        glyph: "➕"
        color: Theme.sun
        size: Theme.smallSize
        x: screen.width - width - 28 * Theme.u
        y: screen.height - height - 18 * Theme.u
        onClicked: controller.ShowForm()
    }

    // The header.
    Rectangle {
        width: screen.width
        height: screen.headerHeight
        color: Theme.frost
    }
    BackButton {
        id: back
        name: qsTr("Back to the cards")
        y: (screen.headerHeight - height) / 2
        z: 1
        onClicked: controller.GotoVocabulary()
    }
    IconButton {
        objectName: "btn_menu"
        glyph: "🏠"
        name: qsTr("Main menu")
        x: back.x + back.width + 18 * Theme.u
        y: (screen.headerHeight - height) / 2
        onClicked: controller.GotoMenu()
    }
    Title {
        objectName: "Titulo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (screen.headerHeight - height) / 2
        width: Math.min(implicitWidth, screen.width * 0.46)
        elide: Text.ElideRight
        font.pixelSize: Theme.headSize * 1.1
    }
    FButton {
        objectName: "BtnSolo"
        visible: controller.gridView
        text: qsTr("One by one")
        glyph: "🔍"
        color: Theme.grape
        size: Theme.smallSize
        x: screen.width - width - 28 * Theme.u
        y: (screen.headerHeight - height) / 2
        onClicked: controller.click1view()
    }
    FButton {
        objectName: "BtnGrid"
        visible: !controller.gridView
        text: qsTr("All the words")
        glyph: "🔲"
        color: Theme.ocean
        size: Theme.smallSize
        x: screen.width - width - 28 * Theme.u
        y: (screen.headerHeight - height) / 2
        onClicked: controller.click4View()
    }

    // Items make their looks only within half a screen of the part of their
    // strip that is shown.
    Template {
        objectName: "Modelo_menu"
        BoardTile {
            near: !screen.building && grid.visible && x + width > grid.contentX - grid.width / 2 && x < grid.contentX + 1.5 * grid.width
        }
    }
    Template {
        objectName: "Foto_modelo"
        BoardPage {
            near: !screen.building && solo.visible && x + width > solo.contentX - solo.width / 2 && x < solo.contentX + 1.5 * solo.width
        }
    }

    // The add-item form, made the first time it is shown.
    Item {
        id: popForm
        objectName: "pop_form"
        anchors.fill: parent
        z: 80
        visible: controller.formShown
        readonly property bool busy: controller.formBusy
        readonly property bool failed: controller.formFailed
        readonly property bool needsProfile: controller.needsProfile
        readonly property url preview: controller.preview
        readonly property int previewRotation: controller.previewRotation
        readonly property url recording: controller.recording
        readonly property bool listening: controller.listening
        readonly property int secondsLeft: controller.secondsLeft
        readonly property real level: controller.level
        property bool made: false
        readonly property bool closesOnBack: visible
        function closeByBack() { controller.CancelForm() }
        onVisibleChanged: if (visible) made = true
        Loader {
            anchors.fill: parent
            active: popForm.made
            sourceComponent: AddItemForm {
                busy: popForm.busy
                failed: popForm.failed
                needsProfile: popForm.needsProfile
                preview: popForm.preview
                previewRotation: popForm.previewRotation
                recording: popForm.recording
                listening: popForm.listening
                secondsLeft: popForm.secondsLeft
                level: popForm.level
                onGallery: controller.Additem()
                onRecord: controller.SaveMic()
                onListen: controller.PlayRecording()
                onOk: controller.OkForm()
                onCancel: controller.CancelForm()
            }
        }
    }
    Loading {
        objectName: "loading"
        visible: controller.loading
        // While OK waits for the picture the back key waits for the item.
        readonly property bool holdsBack: controller.loadingHoldsBack
        readonly property bool closesOnBack: visible && holdsBack
        function closeByBack() { controller.BackWhileStoring() }
    }
    // Why a save failed.
    MessageBox {
        objectName: "popUp_Box"
        onOk: visible = false
    }
}
