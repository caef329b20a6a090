/*
 * Runs one administration command given on a command line against the service's settings and
 * store. run parses the global options, finds the group and command among commandGroups(), checks
 * the number of arguments and calls the command with a Context. The Context loads the settings and
 * opens the store at first use and keeps them, so a command that asks for neither touches neither.
 * Failures travel as exceptions up to run, which prints them and returns 1; a malformed command
 * line returns 2.
 */
#include "admin.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

#include "database_file.h"

namespace facets::service::admin {

Context::Context(QString configPath, QString dbOption, QString dataDirOption, QTextStream& out)
    : out(out),
      configPath_(std::move(configPath)),
      dbOption_(std::move(dbOption)),
      dataDirOption_(std::move(dataDirOption)) {}

Context::~Context() = default;

// A failed load leaves config_ empty, so a later call tries again.
const ServiceConfig& Context::config() {
  if (!config_) {
    QString error;
    config_ = loadConfig(configPath_, &error);
    if (!config_) throw AdminError(error);
  }
  return *config_;
}

namespace {

// Root creating the service's SQLite file gives it to the owner of its
// folder (the service's user), or the service could not write it. SQLite
// itself does so for the files beside it.
void giveToFolderOwner(const QString& file) {
  const QByteArray path = QFile::encodeName(file);
  const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
  struct stat owner {};
  // Nothing is handed over unless this runs as root and the folder belongs to another user; if the
  // folder cannot be examined the file is left as it is.
  if (::geteuid() != 0 || ::stat(folder.constData(), &owner) != 0 || owner.st_uid == 0) return;
  if (::chown(path.constData(), owner.st_uid, owner.st_gid) != 0)
    throw AdminError(QStringLiteral("cannot give %1 to the owner of its folder").arg(file));
}

}  // namespace

Store& Context::store() {
  if (!store_) {
    try {
      const QString file = sqliteFileFor(config(), dbOption_, dataDirOption_);
      // Asked before openStore, after which a new file could not be told from an old one; a file
      // that was already there keeps its owner.
      const bool created = !file.isEmpty() && !QFileInfo::exists(file);
      store_ = openStore(config(), file);
      if (created) giveToFolderOwner(file);
    } catch (const AdminError&) {
      // Raised by config() or giveToFolderOwner with a complete message, so it passes without the
      // prefix added below.
      throw;
    } catch (const std::exception& e) {
      throw AdminError(QStringLiteral("cannot open the store: ") + QString::fromUtf8(e.what()));
    }
  }
  return *store_;
}

namespace {

void usage(QTextStream& to, std::span<const CommandGroup> groups) {
  to << "usage: facets-school-admin [--config FILE] [--db FILE | --data-dir DIR] GROUP COMMAND [ARGS...]\n\n"
        "The service's settings file and store; --db and --data-dir as the service takes them.\n";
  for (const CommandGroup& g : groups) {
    to << "\n" << g.name << ": " << g.summary << "\n";
    for (const Command& c : g.commands) {
      to << "  " << g.name << " " << c.name;
      if (!c.arguments.isEmpty()) to << " " << c.arguments;
      to << "\n      " << c.summary << "\n";
    }
  }
}

}  // namespace

int run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  QCommandLineParser parser;
  // Global options count only before GROUP: in --db a.db GROUP COMMAND --x the last word reaches
  // the command as an argument.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("This help."));
  const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Settings file."), QStringLiteral("FILE"),
                                  QStringLiteral(FACETS_ADMIN_CONFIG));
  const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("SQLite database."), QStringLiteral("FILE"));
  const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Folder of the SQLite database."),
                                   QStringLiteral("DIR"));
  parser.addOptions({help, config, db, dataDir});
  const std::vector<CommandGroup> groups = commandGroups();
  if (!parser.parse(arguments)) {
    err << "facets-school-admin: " << parser.errorText() << "\n";
    usage(err, groups);
    return 2;
  }
  const QStringList words = parser.positionalArguments();
  if (parser.isSet(help) || words.isEmpty()) {
    usage(parser.isSet(help) ? out : err, groups);
    return parser.isSet(help) ? 0 : 2;
  }
  const Command* command = nullptr;
  const CommandGroup* group = nullptr;
  // command and group point into groups, which must therefore outlive the call. group stays set
  // when just the command is unknown, so the usage can be cut to that group.
  for (const CommandGroup& g : groups) {
    if (g.name != words[0]) continue;
    group = &g;
    for (const Command& c : g.commands)
      if (words.size() > 1 && c.name == words[1]) command = &c;
  }
  const QStringList args = words.mid(2);
  if (!command || args.size() < command->minArgs || args.size() > command->maxArgs) {
    err << "facets-school-admin: " << (group ? "" : "unknown group; ") << "usage:\n";
    usage(err, group ? std::span<const CommandGroup>(group, 1) : std::span<const CommandGroup>(groups));
    return 2;
  }
  try {
    Context context(parser.value(config), parser.value(db), parser.value(dataDir), out);
    command->run(context, args);
    out.flush();
    return 0;
  } catch (const std::exception& e) {
    // What the command wrote before failing goes out ahead of the error message.
    out.flush();
    err << "facets-school-admin: " << QString::fromUtf8(e.what()) << "\n";
    return 1;
  }
}

}  // namespace facets::service::admin
