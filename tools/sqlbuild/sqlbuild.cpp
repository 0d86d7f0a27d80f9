// Builds a SQLite database from an SQL text file: sqlbuild <in.sql> <out.db>.
// The database is written beside the target and renamed into place.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: sqlbuild <in.sql> <out.db>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "sqlbuild: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string tmp = std::string(argv[2]) + ".tmp";
    // SQLite would open a leftover file as an existing database, and the script would then run on
    // top of its old tables.
    std::remove(tmp.c_str());
    sqlite3 *db = nullptr;
    if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "sqlbuild: %s\n", sqlite3_errmsg(db));
        return 1;
    }
    char *err = nullptr;
    // A single transaction spares a disk sync per statement. The input must not hold a BEGIN of
    // its own, since SQLite refuses one inside another.
    const std::string sql = "BEGIN;\n" + buf.str() + "\nCOMMIT;";
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "sqlbuild: %s: %s\n", argv[1], err ? err : "?");
        sqlite3_free(err);
        sqlite3_close(db);
        std::remove(tmp.c_str());
        return 1;
    }
    sqlite3_close(db);
    // The target is touched only here, after the database is closed, so a script that fails leaves
    // the former database as it was.
    if (std::rename(tmp.c_str(), argv[2]) != 0) {
        std::perror("sqlbuild: rename");
        return 1;
    }
    return 0;
}
