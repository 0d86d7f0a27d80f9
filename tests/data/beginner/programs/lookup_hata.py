def bul(sozluk, anahtar):
    if anahtar not in sozluk:
        raise LookupError("Aranan anahtar yok: " + anahtar)
    return sozluk[anahtar]

print(bul({"a": 1}, "b"))
