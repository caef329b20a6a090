#pragma once
// facets-school-admin: the school's administration of the service's store
// and settings, with the service's own INI file and store. Subcommands come
// in groups, one file per group (students, branches, links, tokens, ...);
// a new group is a file with its CommandGroup function, listed in
// admin_groups.cpp.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "service_config.h"
#include "store.h"

namespace facets::service::admin {

// A failure told to the administrator as it is; the command exits with 1.
struct AdminError : std::runtime_error {
  explicit AdminError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// What a subcommand works with. The settings are read and the store is
// opened (its schema brought up to date) on first use.
class Context {
 public:
  Context(QString configPath, QString dbOption, QString dataDirOption, QTextStream& out);
  ~Context();
  const QString& configPath() const { return configPath_; }
  const ServiceConfig& config();
  Store& store();
  QTextStream& out;

 private:
  QString configPath_;
  QString dbOption_;
  QString dataDirOption_;
  std::optional<ServiceConfig> config_;
  std::unique_ptr<Store> store_;
};

struct Command {
  QString name;
  QString arguments;  // for the usage line, e.g. "FILE.csv"
  QString summary;
  int minArgs = 0;
  int maxArgs = 0;
  std::function<void(Context&, const QStringList& args)> run;
};

struct CommandGroup {
  QString name;
  QString summary;
  std::vector<Command> commands;
};

CommandGroup studentCommands();   // admin_students.cpp
CommandGroup branchCommands();    // admin_branches.cpp
CommandGroup linkCommands();      // admin_links.cpp
CommandGroup tokenCommands();     // admin_tokens.cpp
CommandGroup progressCommands();  // admin_progress.cpp
CommandGroup schemaCommands();    // admin_schema.cpp
CommandGroup teacherCommands();   // admin_teachers.cpp

// Every group, in the order the help lists them.
std::vector<CommandGroup> commandGroups();

// Runs a command line (its first item the program's name); returns the
// exit status: 0 done, 1 failed, 2 a wrong command line.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace facets::service::admin
