#pragma once

namespace OrvaneGames::Core {

/// MonoCommand<> is the untyped base of every command; MonoCommand<T> the base of the command type T.
template <class T = void>
class MonoCommand;

}  // namespace OrvaneGames::Core
