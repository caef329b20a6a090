#pragma once
// The screen services object: profile save, load, listing and reset, the
// activity timer and the message box of one screen.
#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/pure/picture.h"
#include "core/pure/text.h"
#include "platform/behaviour.h"
#include "platform/one_at_a_time.h"

namespace facets {

class FunctionsClass : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
  // The message box; by default the screen's object named "popUp_Box".
  Q_PROPERTY(QObject* popUp_Box MEMBER popUpBoxItem_)
 public:
  explicit FunctionsClass(QObject* parent = nullptr);

  // --- activity timer ---
  float myTimer = 0;
  bool StartCount = false;
  std::int32_t MeuTimer = 0;

  // --- profile store ---
  Text meu_id;        // identifier of this object's last Save or Load
  Text meuArquivo;    // listing: the part of the last file name after the prefix
  Text splitString;   // listing: the last identifier found
  int i = 0;          // next free slot of the app state's users

  // Writes the current student's profile file (none without a student), then
  // loads `scene` when it is not empty. When the file cannot be written the
  // old one stays, the message box says so and `scene` opens once it is
  // closed; false then.
  Q_INVOKABLE bool Save(const QString& scene);
  // Fills the app state from the current student's profile file, if any.
  Q_INVOKABLE void Load();
  // Lists the stored profiles into the app state's users.
  Q_INVOKABLE void GetUsers();
  // Resets the app state (logout, profile deletion).
  Q_INVOKABLE void LimpaDados();
  // An absent or empty student number or e-mail becomes "NULL".
  Q_INVOKABLE void AcertoMatriculaEmail();

  // Toggles the activity timer.
  Q_INVOKABLE void ChangeTimer();
  // Where the running time goes when the app is sent to the background: the
  // add rule's counter and area count of this screen (none: the time stays
  // on the timer).
  void keepRunningTimeIn(std::int32_t* counter, std::int32_t* doneCount);
  // The app went to the background: the whole seconds run so far booked by
  // the add rule (the timer runs on with the rest), and the profile written.
  void toBackground() override;

  // --- progress messages ---
  QString AccountURL;       // upload address
  QString AccountURL_Load;  // download address
  std::optional<nlohmann::json> ServerArray;  // the last download answer

  // Sends the progress; then opens `scene` when it has two or more characters.
  Task SaveDataFromUser(QString scene, OneAtATime::Hold running = {});
  // Fetches the stored progress into the app state; ends with Save("menu").
  Task LoadDataFromUser(OneAtATime::Hold running = {});
  // Start those tasks (bound to controls of a layout). Without a profile
  // ("Just explore") nothing is sent: the message box says why. While one
  // runs, another start of it is refused: one request at a time each.
  Q_INVOKABLE void SaveData_User(const QString& scene);
  Q_INVOKABLE void LoadData_User();
  inline static const QString kNoProfileMessage =
      QStringLiteral(QT_TRANSLATE_NOOP("FunctionsClass", "Choose your profile first: without one there is no progress to send or fetch."));

  // --- message box ---
  Q_INVOKABLE void ShowMsg(const QString& msg);
  // A file of the student's could not be written.
  void ShowNotSaved();
  inline static const QString kNotSavedMessage =
      QStringLiteral(QT_TRANSLATE_NOOP("FunctionsClass", "There is no room left on this device; your progress is kept as it was"));
  // Resumes once the message box is closed (at once when it is not shown).
  WaitAwaiter messageClosed() const;
  Q_INVOKABLE void Ok_msgClick();
  Q_INVOKABLE void Ok_cancelClick();

  // The source cut to the target's proportions and scaled to exactly
  // targetWidth x targetHeight pixels.
  static Picture ResampleAndCrop(const Picture& source, int targetWidth, int targetHeight);

  // The timer step, once per frame.
  void afterUpdate(float dt) override;

  // Profile identifier rule of Load and of the settings screen: the student
  // number when it has more than one character and is not "NULL", else the
  // e-mail.
  static std::string currentIdentifier();
  // A student is signed in: Save has an identifier to name their file by.
  [[nodiscard]] static bool hasProfile();

 private:
  OneAtATime uploading_;
  OneAtATime downloading_;
  Node popUpBox() const { return popUpBoxItem_ ? Node(popUpBoxItem_) : object(QStringLiteral("popUp_Box")); }
  [[nodiscard]] bool refusedWithoutProfile();
  QPointer<QObject> popUpBoxItem_;
  std::int32_t* runningCounter_ = nullptr;
  std::int32_t* runningDoneCount_ = nullptr;
  Task loadWhenMessageClosed(QString scene);
};

}  // namespace facets
