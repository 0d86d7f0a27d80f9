kelime = "python"
gizli = "_" * len(kelime)
tahmin = input("Bir harf tahmin et: ")
for i in range(len(kelime)):
    if kelime[i] == tahmin:
        gizli[i] = tahmin
print(gizli)
