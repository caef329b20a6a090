import QtQuick

// Brings `target` down from large and turned until it lands, as a stamp is
// put on paper: restart() it for each celebration.
ParallelAnimation {
    id: landing
    property Item target
    NumberAnimation { target: landing.target; property: "scale"; from: 2.6; to: 1; duration: 650; easing.type: Easing.OutBack }
    NumberAnimation { target: landing.target; property: "rotation"; from: -35; to: 0; duration: 650; easing.type: Easing.OutBack }
    NumberAnimation { target: landing.target; property: "opacity"; from: 0; to: 1; duration: 250 }
}
