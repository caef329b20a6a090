import QtQuick
import QtQuick.Dialogs

// The gallery picker: the system's file dialog for one picture, opened by
// the device's Picker (platform/device_services.cpp).
FileDialog {
    title: qsTr("Choose a picture")
    fileMode: FileDialog.OpenFile
    nameFilters: ["Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"]
}
