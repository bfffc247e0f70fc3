#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

namespace quarvel::shell {

// What the program says when its command line is the whole job: --help, --version, --find,
// --pdf or a mistake.
struct CommandLineReply {
    int status = 0;
    QString text; // ends with a line break
    bool toStderr = false;
};

// The search behind --find: the ranked stones of a query, one line each.
using FindLines = std::function<QStringList(QStringView query)>;

// The sheet behind --pdf: of the stone or entry named, or of a search.
struct PdfRequest {
    QString file;
    QString name; // a stone's or entry's name, or the text of a search
    bool search = false;
};
struct PdfOutcome {
    enum class Result { Written, NothingNamed, Failed };
    Result result = Result::Written;
    QString error; // why the file could not be written
};
using WritePdf = std::function<PdfOutcome(const PdfRequest& request)>;

// Reads the arguments, the program's own name first. A reply means the command line has been
// answered and the program ends with its status; none means go on and start the windows.
std::optional<CommandLineReply> replyToCommandLine(const QStringList& arguments,
                                                   const FindLines& find,
                                                   const WritePdf& writePdf = {});

// For main(), before any application object exists: prints the reply, if there is one, on
// standard output or standard error and returns its exit status, which is never 0 when the reply
// could not be written whole.
std::optional<int> answerCommandLine(const QStringList& arguments, const FindLines& find,
                                     const WritePdf& writePdf = {});

} // namespace quarvel::shell
