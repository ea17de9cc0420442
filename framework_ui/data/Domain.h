#pragma once
// Domain records: an object with a generated id, a photo, the parameters of a social post, a user.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/observable/Observable.h"
#include "framework_ui/data/Archive.h"

namespace OrvaneGames::Domain {

using Data::Serialization::Archive;

class DomainObject : public vq::Observable {
public:
    DomainObject() : Id(NewGuid()) {}
    virtual ~DomainObject() = default;
    /// A random GUID in its usual text form (8-4-4-4-12 hexadecimal digits).
    std::string Id;

    static std::string NewGuid();
};

class Photo : public DomainObject {
public:
    static constexpr const char* TypeName = "Photo";
    std::string FileName;
    /// Ticks of the base library's time type (100 ns since 0001-01-01).
    std::int64_t CreatedDate = 0;
    bool IsTemp = false;

    /// The data folder joined with the photo's file name; std::invalid_argument for a name that is not plain.
    static std::string GetFilePath(const Photo& photo);

    void Serialize(Archive& a) {
        a.Field("Id", Id);
        a.Field("FileName", FileName);
        a.Field("CreatedDate", CreatedDate);
        a.Field("IsTemp", IsTemp);
    }
};

class PostParameters {
public:
    PostParameters(std::string title, std::shared_ptr<Photo> photo)
        : _title(std::move(title)), _photo(std::move(photo)), _isHtml(true) {}
    PostParameters(std::string title, std::string description, std::shared_ptr<Photo> photo)
        : _title(std::move(title)), _description(std::move(description)), _photo(std::move(photo)), _isHtml(true) {}
    PostParameters(std::string title, std::string description, bool isHtml)
        : _title(std::move(title)), _description(std::move(description)), _isHtml(isHtml) {}
    PostParameters(std::string title, std::string description, std::string photoPath, std::string link)
        : _link(std::move(link)), _title(std::move(title)), _description(std::move(description)),
          _photoURL(std::move(photoPath)), _isHtml(true) {}

    const std::string& Link() const { return _link; }
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    const std::string& PhotoURL() const { return _photoURL; }
    const std::shared_ptr<Photo>& PhotoItem() const { return _photo; }
    bool IsHtml() const { return _isHtml; }

private:
    std::string _link, _title, _description, _photoURL;
    std::shared_ptr<Photo> _photo;
    bool _isHtml;
};

class User : public vq::Observable {
public:
    static constexpr const char* TypeName = "User";
    std::string displayName;
    std::string id;
    int xp = 0;
    int level = 0;
    float balance = 0;
    float chips = 0;
    int nextLevelXP = 0;
    int avatar = 0;

    void Serialize(Archive& a) {
        a.Field("displayName", displayName);
        a.Field("id", id);
        a.Field("xp", xp);
        a.Field("level", level);
        a.Field("balance", balance);
        a.Field("chips", chips);
        a.Field("nextLevelXP", nextLevelXP);
        a.Field("avatar", avatar);
    }
};

}  // namespace OrvaneGames::Domain
