// Host paths as text, for placing the board's files: joining, normalising
// and comparing paths without looking at the disk. Only '/' separates
// names; "." and ".." are names until NormalPath folds them.
#pragma once

#include <string>
#include <vector>

namespace kav::mkboard {

bool IsAbsolute(const std::string& path);

// `name` below `dir`: `name` alone when it is absolute or `dir` is empty,
// else one '/' between them unless `dir` ends with one ("a" and "b" give
// "a/b", "a/" and "b" give "a/b", "a" and "" give "a/").
std::string JoinPath(const std::string& dir, const std::string& name);

// `path` with runs of '/' made one, "." names dropped, each name followed
// by ".." dropped with it and ".." right below the root dropped. A trailing
// '/' stays, and so does the one a dropped last name leaves ("/a/b/.."
// gives "/a/"); an empty result is ".". A path of slashes alone (the empty
// one too) stays as it is.
std::string NormalPath(const std::string& path);

// `path` without its last name, or without its trailing '/' when it has
// one ("/a/b" and "/a/b/" give "/a" and "/a/b"; "/a" gives "/", "a" gives
// ""). The root is its own parent.
std::string ParentPath(const std::string& path);

// For normal absolute paths (NormalPath's form): the names that lead from
// `base` to `path`, ".." for each step up; {"."} when they are the same.
// A trailing '/' of `path` gives a last empty name.
std::vector<std::string> RelativeNames(const std::string& path, const std::string& base);

// For normal absolute paths: `path` is `dir` or lies below it.
bool IsWithin(const std::string& path, const std::string& dir);

}  // namespace kav::mkboard
