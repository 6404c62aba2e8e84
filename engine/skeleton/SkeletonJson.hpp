#pragma once
// SkeletonJson: reads the skeleton format (engine/skeleton/README.md) into SkeletonData, strictly.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AuthoredValues;
class SkeletonData;

/// Unlike most authored values, a skeleton is read strictly: a mistyped number, an unknown bone or a key out
/// of order is an error naming where it is, because a half-read skeleton draws and moves wrongly without a
/// word. Unknown fields are ignored, so newer assets still load.
class SkeletonJson {
public:
    /// The data, or null with `error` saying what is wrong and where (first problem only).
    static std::shared_ptr<SkeletonData> Read(const AuthoredValues& values, std::string_view name,
                                              std::string& error);

private:
    class Reader;
};

}  // namespace engine
