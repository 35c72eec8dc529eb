#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ApiReference {

/// What the headers say of the classes that they declare, beyond what the registry knows. Names are qualified with
/// dots: "Engine.Transform", "Velk.AxisVibrator.Axis", "Engine.Transform.SetParent".
struct HeaderNotes {
    /// The `///` comment above each class, struct, enumeration and namespace, and that of each member and enumerator
    /// of a class or enumeration: the `///` lines above it or the `///<` text after it. Lines are kept as they are
    /// written, without the slashes and the one space after them.
    std::map<std::string, std::string> comments;
    /// The names of the parameters of each function that a class declares, a list for each declaration in the order
    /// written. A parameter that has no name has an empty one.
    std::map<std::string, std::vector<std::vector<std::string>>> parameters;
    /// The data members of each class or struct, in order: what an aggregate's braces set one by one.
    std::map<std::string, std::vector<std::string>> fields;
    /// What each data member of a class or struct is set to where it is declared, as written: "5", "0.5f",
    /// "RenderMode::ScreenSpaceOverlay", "{0, 1, 0}", "Vector3(0, 1, 0)".
    std::map<std::string, std::string> initials;
    /// The type of each data member whose type is a plain name, as written with dots: "TextSettings", "Engine.Color".
    std::map<std::string, std::string> memberTypes;
    /// The first base that a class or struct names, as "Framework.IrregularInfo".
    std::map<std::string, std::string> bases;

    /// What a declaration binds a function member to, in a class's declaration for scripts.
    struct Bound {
        /// The function named by a pointer, as written there with dots ("CharConverter.AddT2SChinese"); empty for
        /// a lambda.
        std::string target;
        /// A lambda's parameters, less the instance of a method.
        std::vector<std::string> parameters;
    };
    /// By the script's names of class and member, as "Velk.BundleManager.LoadSceneAsync", in the order declared; by
    /// the member's alone, ".GetComponent", in a function that declares members for classes that it is given.
    std::map<std::string, std::vector<Bound>> bound;
    /// The `///` comment above a member's declaration for scripts, by the same names as `bound`: what the reference
    /// adds to the comment of the native member. A line of names in brackets, "(fn, value)", is not kept here: it
    /// names the parameters of the form that takes that many, ahead of `bound`'s own; "fn!" is one that refuses nil.
    std::map<std::string, std::string> declared;
};

/// Reads every header under `sourceRoot`, and each declaration for scripts (`bindings.cpp`), in the order of their
/// paths; the first comment found for a name stays.
HeaderNotes ReadHeaderNotes(const std::filesystem::path& sourceRoot);

/// Reads the text of one header.
void AddHeaderNotes(std::string_view header, HeaderNotes& notes);

/// Reads the text of one file of declarations for scripts: what each `.Method("Name", ...)` and `.Static("Name",
/// ...)` is bound to, under the class whose `Class<...>("Name")`, `StaticClass("Name")` or `(registry, "Name")`
/// comes last before it in the same function, and the `///` comment above each member's declaration. The comment
/// above a class's declaration is the class's, where its header gives none.
void AddBindingNotes(std::string_view declarations, HeaderNotes& notes);

}  // namespace ApiReference
