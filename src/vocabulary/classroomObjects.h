#pragma once
// "classroomObjects": the item board of one vocabulary card. The card's
// shipped items, then the student's own items of this card, then the add
// button, in a grid of pages of four and in a single view of one item per
// page; the add form (picture, word, recording); the time spent is booked
// on leaving.
//
// Pictures of the student's own are decoded and resampled away from the main
// thread and arrive a few frames after the build, as their recordings do.
#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/pure/picture.h"
#include "core/pure/saved_items.h"
#include "platform/background.h"
#include "platform/behaviour.h"
#include "platform/services.h"

namespace facets {

class FunctionsClass;

class classroomObjs : public facets::Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(ClassroomObjs)
  // The single view "ScrollView1" is shown (and while the board builds).
  Q_PROPERTY(bool singleShown READ singleShown NOTIFY viewChanged)
  // The grid view "ScrollView2" and its button "BtnSolo" are shown, else the
  // single view's button "BtnGrid".
  Q_PROPERTY(bool gridView READ gridView NOTIFY viewChanged)
  // The board creates its items, which make their looks once in place.
  Q_PROPERTY(bool building READ building NOTIFY viewChanged)
  // The loading veil "loading", and whether it holds the back key back.
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(bool loadingHoldsBack READ loadingHoldsBack NOTIFY loadingChanged)
  // The add form "pop_form" and what it shows: busy storing the picked
  // picture, the pick refused, no profile to add to, the stored picture and
  // its turn, the recording made.
  Q_PROPERTY(bool formShown READ formShown NOTIFY formChanged)
  Q_PROPERTY(bool formBusy READ formBusy NOTIFY formChanged)
  Q_PROPERTY(bool formFailed READ formFailed NOTIFY formChanged)
  Q_PROPERTY(bool needsProfile READ needsProfile NOTIFY formChanged)
  Q_PROPERTY(QUrl preview READ preview NOTIFY formChanged)
  Q_PROPERTY(int previewRotation READ previewRotation NOTIFY formChanged)
  Q_PROPERTY(QUrl recording READ recording NOTIFY formChanged)
  // While it records: the seconds left and the microphone's level.
  Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)
  Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY listeningChanged)
  Q_PROPERTY(double level READ level NOTIFY listeningChanged)
 public:
  explicit classroomObjs(QObject* parent = nullptr);
  ~classroomObjs() override;

  // Entries 1 ... 99 of the views (0 is never used): 98 items and the add
  // button.
  static constexpr int kSlots = 100;
  // Size of the pictures of the student's own on the board, and of a stored
  // picture.
  static constexpr int kShownSize = 600;
  static constexpr int kStoredSize = 1148;
  static constexpr int kStoredQuality = 75;
  // The recording's state label when no microphone heard anything.
  inline static const QString kNoMicrophoneText =
      QStringLiteral(QT_TRANSLATE_NOOP("classroomObjs", "No microphone was found, so nothing was recorded."));
  // The recording's state label while it records.
  inline static const QString kRecordingText =
      QStringLiteral(QT_TRANSLATE_NOOP("classroomObjs", "Recording... Tap to stop"));
  // The recording's state label when the student did not allow the microphone.
  inline static const QString kMicrophoneRefusedText = QStringLiteral(QT_TRANSLATE_NOOP(
      "classroomObjs",
      "The microphone is not allowed, so nothing was recorded. Allow it in the device's settings to record "
      "your voice."));

  FunctionsClass* Functions = nullptr;
  int AudioFile = 0;  // 1 while recording
  Node text_form;
  Node text_record;
  Node Foto_modelo;
  Node Modelo_menu;
  Node ScrollView1;  // the single view
  Node ScrollView2;  // the grid view
  std::array<Node, kSlots> fotos;
  std::array<Node, kSlots> itens;
  std::vector<QUrl> clips;
  int qtd_itens = 0;
  int qtd_fotos = 0;
  std::string InitMyFile;
  std::optional<std::string> InitMyText;
  std::optional<std::string> InitMyAudio;
  // The working lists, filled only while an item is being added.
  std::vector<std::string> ID, Tipo, Name, Foto, Text, Audio, Rotacao;
  Recording myClip;
  int qtd_clips = 0;
  nlohmann::json CardArr = nlohmann::json::array();
  nlohmann::json GlobalArr = nlohmann::json::array();
  int id = 0;
  Node Titulo;
  int ultima_rotacao = 0;

  void start() override;
  // Pictures near the page on screen; the end of a running recording.
  void update(float dt) override;

  // --- the board (opening, building, views) ---
  Q_INVOKABLE void InsereSavedItens();
  Q_INVOKABLE void InsereItensUser(int i);
  Q_INVOKABLE void InsertDefaultItens();
  Q_INVOKABLE void InsertPlusBtn();
  Q_INVOKABLE void realinhaFotos();
  Q_INVOKABLE void InsereItemMenu(const QString& Tipo, const QString& capa, const QString& foto, const QString& name,
                                  const QString& audio, const QString& rotacao);
  Q_INVOKABLE void InsereFoto(const QString& Tipo, const QString& foto, const QString& name, const QString& audio,
                              const QString& rotacao);
  Q_INVOKABLE void ChamaFoto(int i);
  Q_INVOKABLE void click1view();
  Q_INVOKABLE void click4View();
  Q_INVOKABLE void LimpaImagens();
  Q_INVOKABLE void ReloadImages();

  // --- leaving ---
  Q_INVOKABLE void ChangeSAVEData(const QString& scene);
  Q_INVOKABLE void GotoVocabulary();
  Q_INVOKABLE void GotoMenu();

  // --- adding an item ---
  Q_INVOKABLE void ShowForm();
  Q_INVOKABLE void CancelForm();
  Q_INVOKABLE void Additem();
  Q_INVOKABLE void OpenCamera();
  Q_INVOKABLE void CopyFile(const QString& fileName, const QString& name);
  Q_INVOKABLE void OkForm();
  // The back key while OK waits for the picture: the item is stored first,
  // then the key is delivered.
  Q_INVOKABLE void BackWhileStoring();

  // --- recording and playback ---
  Q_INVOKABLE void SaveMic();
  Q_INVOKABLE void RecordMic();
  Q_INVOKABLE void StopMic();
  Q_INVOKABLE void MyAnalyzer();
  Q_INVOKABLE void PlaySom(int a);
  // The form's play button: the recording made for the new item.
  Q_INVOKABLE void PlayRecording();
  Task StartAudio(QString filePath, int i);

  // The picture of a file, or none when it is missing or undecodable.
  static std::optional<Picture> LoadTexture(const QString& FilePath);
  // A file's picture cut and resampled to 600 x 600, ready to be shown; safe
  // on any thread.
  static std::optional<QImage> LoadNewSprite(const QString& FilePath, QString* why = nullptr);

  // A picked picture is being stored (the form shows it is busy).
  bool storing() const { return storing_ != nullptr; }

  bool singleShown() const { return singleShown_; }
  bool gridView() const { return gridView_; }
  bool building() const { return building_; }
  bool loading() const { return loading_; }
  bool loadingHoldsBack() const { return loadingHoldsBack_; }
  bool formShown() const { return form_.shown; }
  bool formBusy() const { return form_.busy; }
  bool formFailed() const { return form_.failed; }
  bool needsProfile() const { return form_.needsProfile; }
  QUrl preview() const { return preview_; }
  int previewRotation() const { return form_.previewRotation; }
  QUrl recording() const { return form_.recording; }
  bool listening() const { return listening_.on; }
  int secondsLeft() const { return listening_.secondsLeft; }
  double level() const { return listening_.level; }
  // Pictures of the student's own that the board wants now (those of the
  // page on screen and its neighbours) and has not made yet; of the page on
  // screen alone.
  int picturesPending() const;
  int picturesPendingOnScreen() const;
  // Pictures of the student's own held now, ready to be shown.
  int picturesHeld() const;

 private:
  struct Stored {  // the outcome of storing a picked picture
    bool ok = false;
    bool unwritable = false;  // the data folder refused the stored picture
    QString why;
    QImage preview;
  };
  struct Sprite {  // a picture of the student's own, made for the board
    std::optional<QImage> image;
    QString why;
  };
  // One picture file's sprite in this build, shared by both views. It is
  // made when an item that shows it comes near the page on screen, and let
  // go when none is near any more.
  struct OwnPicture {
    std::vector<Node> targets;  // where it shows
    QUrl address;               // while held
    bool failed = false;
  };
  struct PictureMakers;  // the threads that make them, most wanted first

  void OnImageSelect(const QString& imgPath, int orientation);
  // A recording still running ends here: kept (form closed, OK) or dropped
  // (the screen closes).
  void finishRecording();
  // Ends a recording whose clip is full or whose device was released (the
  // app went to the background).
  void watchRecording(float dt);
  // The form's countdown and level meter, shown while `on`.
  void showListening(bool on);
  // "userImg_" or "userAudio_", today's date and a random number.
  static std::string ownFileName(std::string_view prefix);
  void openBoard();
  int screenWidth() const;
  int screenHeight() const;
  // Item `position` of the board shows the own picture `file` on `target`.
  void showOwnPicture(const std::string& file, Node target, int position);
  // Makes the pictures near the page on screen, most wanted first, a few at
  // a time, and lets go of the others; after a build and every frame.
  void wantPictures();
  std::vector<int> wantedPositions() const;
  // Shows the pictures the makers have finished since the last frame.
  void collectPictures();
  // Starts making the pictures of grid page `page` from the board entries,
  // before the items that show them exist.
  void makeFirstPictures(int page);
  // Gives the makers `wanted` (file and path, most wanted first) and starts
  // as many threads as it needs and may have.
  void askMakers(std::vector<std::pair<std::string, QString>> wanted);
  void letGo(OwnPicture& picture);
  // Starts loading the recording `audio` + ".wav" into single-view item m.
  void loadOwnSound(const QString& audio, int m);
  void applyOwnPicture(OwnPicture& picture, Node target) const;
  Task awaitStored(std::shared_ptr<Job<Stored>> job, std::string file, int rotation);
  Task okWhenStored();
  void finishOk();
  Task reloadWhenMessageClosed();
  // Before the screen's back key is seen in a frame: a key held back by OK,
  // once the item is stored and its message read.
  void deliverBackAfterOk();
  bool appendSavedToWorkingLists();
  bool backupSavedItems(const std::string& why);
  void dropPictures();
  // Sets `field` and tells the layout by `changed` when it changes.
  template <class T>
  void set(T& field, const T& value, void (classroomObjs::*changed)());
  // Which of the two views is shown.
  void showViews(bool single, bool grid);
  void setBuilding(bool on);
  void setLoading(bool on) { set(loading_, on, &classroomObjs::loadingChanged); }

  Node gridGroup_, singleGroup_;  // "GRUPOSde4", "grupo_foto"
  std::map<std::string, OwnPicture> pictures_;  // this build's, by file name
  std::vector<std::string> ownAt_;              // own picture of each position ("" for shipped)
  std::shared_ptr<PictureMakers> makers_;       // shared with the threads
  TaskScope buildTasks_;                        // picture and sound loads of this build
  std::shared_ptr<Job<Stored>> storing_;
  int pendingRotation_ = 0;  // of the picture being stored
  bool okWaiting_ = false;   // OK waits for the picture being stored
  bool backAfterOk_ = false; // the back key was pressed meanwhile
  float recordedFor_ = 0;    // seconds of the running recording
  QUrl preview_;

  bool singleShown_ = false;
  bool gridView_ = true;
  bool building_ = false;
  bool loading_ = false;
  bool loadingHoldsBack_ = false;
  struct {
    bool shown = false;
    bool busy = false;
    bool failed = false;
    bool needsProfile = false;
    int previewRotation = 0;
    QUrl recording;
  } form_;
  struct {
    bool on = false;
    int secondsLeft = 0;
    double level = 0;
  } listening_;

 signals:
  void viewChanged();
  void loadingChanged();
  void formChanged();
  void listeningChanged();
};

template <class T>
void classroomObjs::set(T& field, const T& value, void (classroomObjs::*changed)()) {
  if (field == value) return;
  field = value;
  emit(this->*changed)();
}

}  // namespace facets
