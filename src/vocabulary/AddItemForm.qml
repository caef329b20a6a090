import QtQuick
import Facets.Ui

// The add-item form: a picture from the gallery, the word, a recording.
// The board sets `busy` while a picked picture is being stored, then
// `preview` (the stored picture) and `previewRotation`, or `failed`; and
// `recording`, the file of the recording made; while the microphone is on
// (`listening`), `secondsLeft` and the input's `level` (RMS, 0 ... 1). OK is
// offered once a picture is chosen. Without a profile (`needsProfile`) the
// form only says how to get one.
Item {
    id: form
    property bool busy: false
    property bool failed: false
    property bool needsProfile: false
    property url preview
    property int previewRotation: 0
    property url recording
    property bool listening: false
    property int secondsLeft: 0
    property real level: 0
    readonly property bool hasPicture: busy || String(preview).length > 0
    signal gallery()
    signal record()
    signal listen()
    signal ok()
    signal cancel()
    readonly property real u: Theme.u

    Rectangle { anchors.fill: parent; color: Theme.veil; MouseArea { anchors.fill: parent } }
    Card {
        id: card
        width: Math.min(form.width * 0.86, 1040 * form.u)
        height: Math.min(form.height * 0.9, 600 * form.u)
        anchors.centerIn: parent
    }
    Row {
        x: card.x + 44 * form.u
        y: card.y + 30 * form.u
        spacing: 16 * form.u
        Text {
            textFormat: Text.PlainText
            text: "✏️"
            font.family: Theme.emoji
            font.pixelSize: Theme.headSize
            anchors.verticalCenter: parent.verticalCenter
        }
        Title {
            text: qsTr("A word of my own")
            font.pixelSize: Theme.headSize
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // The picture
    Rectangle {
        id: pictureBox
        visible: !form.needsProfile
        x: card.x + 44 * form.u
        y: card.y + 104 * form.u
        width: 340 * form.u
        height: width
        radius: Theme.radius
        color: Theme.paperTint
        border.width: 4 * form.u
        border.color: Theme.skyDeep
        Image {
            anchors.fill: parent
            anchors.margins: 18 * form.u
            source: form.preview
            visible: !form.busy && String(form.preview).length > 0
            rotation: -form.previewRotation
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
        Column {
            visible: !form.busy && String(form.preview).length === 0
            anchors.centerIn: parent
            spacing: 10 * form.u
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: form.failed ? "🙈" : "🖼️"
                font.family: Theme.emoji
                font.pixelSize: 86 * form.u
            }
            Body {
                width: pictureBox.width * 0.8
                horizontalAlignment: Text.AlignHCenter
                text: form.failed ? qsTr("That picture could not be used. Try another one!") : qsTr("No picture yet")
                color: Theme.inkSoft
                font.pixelSize: Theme.smallSize
            }
        }
        Loading {
            objectName: "form_busy"
            visible: form.busy
            radius: pictureBox.radius
        }
    }
    FButton {
        objectName: "btn_gallery"
        visible: !form.needsProfile
        anchors.horizontalCenter: pictureBox.horizontalCenter
        y: pictureBox.y + pictureBox.height + 20 * form.u
        width: pictureBox.width
        text: qsTr("Choose a picture")
        glyph: "📷"
        color: Theme.grape
        size: Theme.smallSize
        onClicked: form.gallery()
    }

    // The word and the recording
    Column {
        visible: !form.needsProfile
        x: pictureBox.x + pictureBox.width + 48 * form.u
        y: pictureBox.y
        width: card.x + card.width - x - 44 * form.u
        spacing: 18 * form.u
        Body { text: qsTr("The word"); font.bold: true }
        TextField {
            objectName: "text_form"
            width: parent.width
            placeholderText: qsTr("Type the word")
        }
        Item { width: 1; height: 8 * form.u }
        Body { text: qsTr("My voice"); font.bold: true }
        Row {
            id: voiceRow
            width: parent.width
            spacing: 18 * form.u
            FButton {
                objectName: "btn_record"
                id: recordButton
                readonly property bool recording: form.listening
                text: recording ? qsTr("Stop") : qsTr("Record")
                glyph: recording ? "⏹️" : "🎙️"
                color: Theme.coral
                onClicked: form.record()
            }
            FButton {
                objectName: "btn_listen"
                visible: !form.listening
                enabled: String(form.recording).length > 0 && !recordButton.recording
                text: qsTr("Listen")
                glyph: "▶️"
                color: Theme.sun
                onClicked: form.listen()
            }
            // While recording, in the listen button's place: the seconds
            // left, and how loud the voice is.
            Item {
                visible: form.listening
                width: voiceRow.width - recordButton.width - voiceRow.spacing
                height: recordButton.height
                Rectangle {
                    id: countdown
                    objectName: "record_countdown"
                    property alias text: seconds.text
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: -3 * form.u
                    width: Theme.touch
                    height: width
                    radius: width / 2
                    color: Theme.coral
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Seconds left: %1").arg(form.secondsLeft)
                    Text {
                        id: seconds
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: String(form.secondsLeft)
                        color: Theme.textOn(countdown.color)
                        font.family: Theme.font
                        font.bold: true
                        font.pixelSize: Theme.headSize
                    }
                }
                Rectangle {
                    objectName: "record_meter"
                    // The level on a scale of decibels: -60 dBFS empty, 0 full.
                    readonly property real fill: Math.max(0, Math.min(1, 1 + 20 * Math.log10(form.level) / 60))
                    x: countdown.width + 16 * form.u
                    anchors.verticalCenter: countdown.verticalCenter
                    width: parent.width - x
                    height: 26 * form.u
                    radius: height / 2
                    color: Theme.paperTint
                    border.width: 2 * form.u
                    border.color: Theme.skyDeep
                    Rectangle {
                        x: parent.border.width
                        anchors.verticalCenter: parent.verticalCenter
                        height: parent.height - 2 * parent.border.width
                        width: (parent.width - 2 * parent.border.width) * parent.fill
                        radius: height / 2
                        color: parent.fill > 0.92 ? Theme.coral : Theme.mint
                        Behavior on width { NumberAnimation { duration: 90 } }
                    }
                }
            }
        }
        Body {
            id: recordState
            objectName: "text_record"
            width: parent.width
            text: qsTr("Tap to record yourself saying the word.")
            color: Theme.inkSoft
        }
    }

    // Without a profile
    Column {
        visible: form.needsProfile
        x: card.x + 44 * form.u
        y: card.y + 140 * form.u
        width: card.width - 88 * form.u
        spacing: 24 * form.u
        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: "🧭"
            font.pixelSize: 96 * form.u
        }
        Body {
            objectName: "no_profile"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("You are exploring without a profile, so your own words cannot be kept. Choose your profile or sign in on the first screen, then add your words!")
        }
    }

    Row {
        id: buttons
        anchors.right: card.right
        anchors.rightMargin: 44 * form.u
        y: card.y + card.height - height - 34 * form.u
        spacing: 24 * form.u
        // Between the gallery button and the form's buttons, on two lines
        // where the language's words are long.
        Body {
            visible: !form.hasPicture && !form.needsProfile
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, card.x + card.width - 44 * form.u - cancelButton.width - okButton.width
                                           - 3 * buttons.spacing - pictureBox.x - pictureBox.width)
            horizontalAlignment: Text.AlignRight
            text: qsTr("Choose a picture first")
            color: Theme.inkSoft
            font.pixelSize: Theme.smallSize
        }
        FButton {
            id: cancelButton
            objectName: "btn_cancel"
            text: form.needsProfile ? qsTr("OK") : qsTr("Cancel")
            color: Theme.neutral
            onClicked: form.cancel()
        }
        FButton {
            id: okButton
            objectName: "btn_ok"
            visible: !form.needsProfile
            enabled: form.hasPicture
            text: qsTr("OK")
            glyph: "✅"
            color: Theme.mint
            onClicked: form.ok()
        }
    }
}
