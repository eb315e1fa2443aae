#pragma once

#include <QString>

namespace velotip {

// Key sounds: both WAVs are uploaded once to the sound server's sample cache; each sound is
// then played by name without waiting, and a new sound ends the one still playing. Without a
// sound server the program stays silent and tries again later.
class TSonidos {
  public:
    static TSonidos &Instancia();

    // Plays "ACIERTO" or "FALLO". Returns at once.
    void Sonar(const QString &NombreRecurso);

    // True once both sounds are in the server's cache.
    bool Listo() const;

    ~TSonidos();
    TSonidos(const TSonidos &) = delete;
    TSonidos &operator=(const TSonidos &) = delete;

  private:
    TSonidos();
    struct Impl;
    Impl *d;
};

// Plays a key sound resource. Whether key sounds are wanted is the caller's to decide.
void SonarRecurso(const QString &NombreRecurso);

} // namespace velotip
