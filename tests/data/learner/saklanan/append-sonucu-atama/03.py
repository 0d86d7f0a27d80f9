def listeye_ekle(liste, isim):
    if isim in liste:
        print(isim, "zaten kayıtlı.")
    else:
        liste = liste.append(isim)
        print(isim, "kaydedildi.")
    return liste


katılımcılar = ["Oya", "Berk"]
katılımcılar = listeye_ekle(katılımcılar, "Melis")
katılımcılar = listeye_ekle(katılımcılar, "Oya")

print("Katılımcı listesi:")
for k in katılımcılar:
    print("-", k)
