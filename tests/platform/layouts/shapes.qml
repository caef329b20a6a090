import QtQuick
import Facets.Ui

// Plain items at known places in a 1280x720 window.
Item {
    Item { objectName: "box"; x: 100; y: 50; width: 40; height: 20 }
    Item {
        objectName: "panel"
        x: 400; y: 300; width: 200; height: 100
        Item { objectName: "inner"; x: 10; y: 10; width: 20; height: 20 }
    }
    Item {
        objectName: "turned"
        x: 800; y: 200; width: 100; height: 100
        rotation: 90
        scale: 2
        Item { objectName: "corner"; x: 0; y: 0; width: 10; height: 10 }
    }
    Item {
        objectName: "closed"
        visible: false
        Item {
            objectName: "deep"
            Item { objectName: "secret"; width: 10; height: 10 }
        }
    }
    Item {
        objectName: "list"
        Item { objectName: "first" }
        Item { objectName: "second"; visible: false }
        Item { objectName: "third" }
        Template { objectName: "row"; Item { objectName: "copy"; width: 10; height: 10 } }
    }
    Item { objectName: "twin"; visible: false }
    Item { Item { objectName: "twin" } }
}
