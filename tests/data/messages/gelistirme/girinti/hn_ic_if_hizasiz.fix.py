for saat in [8, 12, 18]:
    if saat < 12:
        mesaj = "Günaydın"
    else:
        mesaj = "İyi günler"
    print(f"{saat:02d}:00 - {mesaj}")
print("Bitti")
