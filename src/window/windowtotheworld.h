#pragma once
// "windowtotheworld": the lesson in four parts with its stamp board, the two
// switch quizzes, the panels of each part, the student's own photo and the
// four reading links. The carousel (CriaImagens) and the drag-and-drop slots
// (ManageDragAndDrop) are components of the same screen.
#include <QImage>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/data_files.h"
#include "platform/background.h"
#include "platform/behaviour.h"
#include "platform/one_at_a_time.h"

namespace facets {

class FunctionsClass;

// What the layout shows follows the properties below, which it binds; the
// objects keep their names for the tests and the automation.
class windowtotheworld : public facets::Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(Windowtotheworld)
  // Which of the named objects are shown: a map of "selos", "Activity",
  // "Activity1" ... "Activity8", "Fotos", "jaGanhei", "jaGanhei2",
  // "MyPhoto" and "lesson_done" to true or false. A plain value to QML
  // (`controller.shown.Activity1`), whose linter knows no map's keys.
  Q_PROPERTY(QVariant shown READ shown NOTIFY shownChanged)
  // The board's stamps 1-4 (at 0-3) that show as won.
  Q_PROPERTY(QVariantList stamps READ stamps NOTIFY stampsChanged)
  // Myswitch1 ... Myswitch17 (at 0-16): on, and marked wrong while the
  // alert shows.
  Q_PROPERTY(QVariantList switchesOn READ switchesOn NOTIFY switchesChanged)
  Q_PROPERTY(QVariantList switchesWrong READ switchesWrong NOTIFY switchesChanged)
  // The alert of "filtro" ("alerta" 1).
  Q_PROPERTY(bool alert READ alert NOTIFY alertChanged)
  // What the won panels show: the part just won (1-4), and whether the
  // whole lesson was done then.
  Q_PROPERTY(int wonStamp READ wonStamp NOTIFY wonChanged)
  Q_PROPERTY(bool wonLesson READ wonLesson NOTIFY wonChanged)
  // The photo task's note ("result_txt") and the picture of "MyPhoto".
  Q_PROPERTY(QString photoNote READ photoNote NOTIFY photoNoteChanged)
  Q_PROPERTY(QUrl photo READ photo NOTIFY photoChanged)
  // How many of the three drag-and-drop slots hold the word that fits.
  Q_PROPERTY(int fitting READ fitting NOTIFY fittingChanged)
 public:
  explicit windowtotheworld(QObject* parent = nullptr);
  ~windowtotheworld() override;

  std::array<Node, 4> botoesGRP;  // botoesGRP1 ... botoesGRP4
  std::array<Node, 4> MyFoto;     // MyFoto1 ... MyFoto4
  std::array<Node, 4> Slots;      // Slots1 ... Slots4
  Node videoObj;
  Node lista, lista2;
  bool ok_1 = false, ok_2 = false, ok_3 = false, ok_4 = false;
  std::string slot1_obj, slot2_obj, slot3_obj;
  std::array<QPointF, 6> st_btn;  // st_btn1 ... st_btn6
  Node MyPhoto;
  FunctionsClass* Functions = nullptr;
  int ultima_rotacao = 0;
  QUrl MySprite;

  QVariant shown() const { return shown_; }
  // Shows or hides one of the named objects of `shown`.
  void setShown(const QString& name, bool on);
  QVariantList stamps() const;
  QVariantList switchesOn() const;
  QVariantList switchesWrong() const;
  bool alert() const { return alert_; }
  void setAlert(bool on);
  int wonStamp() const { return wonStamp_; }
  bool wonLesson() const { return wonLesson_; }
  QString photoNote() const { return photoNote_; }
  QUrl photo() const { return MySprite; }
  int fitting() const { return fitting_; }
  void setFitting(int n);

  void start() override;

  // --- the board and the parts ---
  Q_INVOKABLE void clickLabel1();
  Q_INVOKABLE void clickLabel2();
  Q_INVOKABLE void clickLabel3();
  Q_INVOKABLE void clickLabel4();
  Q_INVOKABLE void SkipVideo();
  Q_INVOKABLE void GotoFotos();
  Q_INVOKABLE void GoBackVideo();
  Q_INVOKABLE void gotoNextScreen();
  Q_INVOKABLE void gotoTela2();
  Q_INVOKABLE void gotoTela3();
  Q_INVOKABLE void gotoTela4();
  Q_INVOKABLE void gotoTela5();
  // Flips the on-mark of switch n (1-17).
  void Change_Switch(int n);
  Q_INVOKABLE void Change_Switch1() { Change_Switch(1); }
  Q_INVOKABLE void Change_Switch2() { Change_Switch(2); }
  Q_INVOKABLE void Change_Switch3() { Change_Switch(3); }
  Q_INVOKABLE void Change_Switch4() { Change_Switch(4); }
  Q_INVOKABLE void Change_Switch5() { Change_Switch(5); }
  Q_INVOKABLE void Change_Switch6() { Change_Switch(6); }
  Q_INVOKABLE void Change_Switch7() { Change_Switch(7); }
  Q_INVOKABLE void Change_Switch8() { Change_Switch(8); }
  Q_INVOKABLE void Change_Switch9() { Change_Switch(9); }
  Q_INVOKABLE void Change_Switch10() { Change_Switch(10); }
  Q_INVOKABLE void Change_Switch11() { Change_Switch(11); }
  Q_INVOKABLE void Change_Switch12() { Change_Switch(12); }
  Q_INVOKABLE void Change_Switch13() { Change_Switch(13); }
  Q_INVOKABLE void Change_Switch14() { Change_Switch(14); }
  Q_INVOKABLE void Change_Switch15() { Change_Switch(15); }
  Q_INVOKABLE void Change_Switch16() { Change_Switch(16); }
  Q_INVOKABLE void Change_Switch17() { Change_Switch(17); }
  Q_INVOKABLE void checkBtn();
  Q_INVOKABLE void checkBtn2();
  Q_INVOKABLE void BackToGanhei();
  Q_INVOKABLE void BacktoMenu();
  Q_INVOKABLE void AcertaSelos();
  Q_INVOKABLE void GotoMenu();

  // --- the reading links ---
  Q_INVOKABLE void gotoGreen();
  Q_INVOKABLE void OpenLink1();
  Q_INVOKABLE void OpenLink2();
  Q_INVOKABLE void OpenLink3();
  // The address of a link setting ("lesson/school_tour", ...): an address
  // of its own, or a path on the school web service.
  static QUrl linkOf(const QString& key);

  // --- the student's own photo ---
  Q_INVOKABLE void AddPhoto();
  Q_INVOKABLE void OpenCamera();
  void OnImageSelect(const QString& imgPath, int orientation);
  void CopyFile(const QString& fileName, const QString& name);
  void showIMG();

  // Shows the won panel `panel` ("jaGanhei", "jaGanhei2") of part 1-4 with
  // its stamp landing, or the four when the whole lesson is done, and plays
  // the stamp's sound.
  void celebrate(const QString& panel, int part);
  // All four stamps are won.
  static bool lessonDone();

  // The slot entries by number (1-3), for the drag-and-drop slots.
  std::string& slotEntry(int s);
  // The stored photo is being decoded or a pick is being checked.
  bool photoBusy() const { return pickJob_ || copyJob_ || photoJob_; }

 private:
  struct Checked {  // a picked file, checked away from the main thread
    bool ok = false;
    QString format;
    QString why;
  };
  struct Copied {
    bool ok = false;
    bool unwritable = false;  // the data folder refused the copy
    QString why;
  };
  struct Shown {
    bool exists = false;
    std::optional<QImage> picture;
    QString why;
  };

  void adjustLayout(int W, int H);
  void setPhotoNote(const QString& note);
  // Hides Activity<from> and shows Activity<to>.
  void turnPage(int from, int to);
  void captureStartPositions();
  void restorePhoto();
  bool quizRight(int first, std::span<const bool> key) const;
  void wrongAnswer(const char* line, int first, std::span<const bool> key);
  // A won part: its time counter takes the timer's reading, the first win
  // counts in ww_feitas and sets its stamp, the timer stops, the profile is
  // written.
  void bookWin(std::int32_t& counter, bool& stamp);
  void openLink(int n, const char* key);
  Task partExit(QString panel, QString wonPanel, int part);
  Task alertReset();
  Task awaitPick(QString path, int orientation);
  Task awaitCopy(std::shared_ptr<Job<Copied>> job, std::string name, data_files::PendingFile pending);
  void photoNotStored(const QString& why);
  Task awaitPhoto(std::shared_ptr<Job<Shown>> job);

  std::array<OneAtATime, 4> linkOpening_;  // per reading link
  bool picking_ = false;  // the gallery picker is open
  std::shared_ptr<Job<Checked>> pickJob_;
  std::shared_ptr<Job<Copied>> copyJob_;
  struct {
    int rotation = 0;  // the controller's, before the pick being stored
    int saved = 0;     // the app state's
  } undo_;
  std::shared_ptr<Job<Shown>> photoJob_;

  QVariantMap shown_;
  std::array<bool, 4> stampShown_{};
  std::array<bool, 17> switchOn_{};
  std::array<bool, 17> switchWrong_{};
  bool alert_ = false;
  int wonStamp_ = 0;
  bool wonLesson_ = false;
  QString photoNote_;
  int fitting_ = 0;

 signals:
  void shownChanged();
  void stampsChanged();
  void switchesChanged();
  void alertChanged();
  void wonChanged();
  void photoNoteChanged();
  void photoChanged();
  void fittingChanged();
};

}  // namespace facets
