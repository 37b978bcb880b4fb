/*
 * Resolves a named function in a module's shared library, trying lib<module>.so in the program's
 * folder first, then under VEL_MODULE_DIR there.
 */
#include "platform/modules.h"

#include <QCoreApplication>
#include <QLibrary>

namespace vel {

void *moduleFunction(const char *module, const char *function)
{
    const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString file = QStringLiteral("lib") + QLatin1String(module) + QStringLiteral(".so");
    for (const QString &path : {dir + file, dir + QStringLiteral(VEL_MODULE_DIR "/") + file}) {
        // The first path that loads decides; if it lacks the function, null returns without trying
        // the next.
        QLibrary lib(path);
        // Loaded modules stay for the life of the program.
        if (lib.load())
            return reinterpret_cast<void *>(lib.resolve(function));
    }
    return nullptr;
}

} // namespace vel
