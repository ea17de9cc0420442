#pragma once
// Base of the annotations attached to enumeration values and types (see AnnotationRegistry).

namespace vq {

class Attribute {
public:
    virtual ~Attribute() = default;
};

}  // namespace vq
