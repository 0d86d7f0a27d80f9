dosya_adi = "yaz tatili fotoğrafları 2024"
print("Eski ad:", dosya_adi)

bosluk = 0
for i in range(len(dosya_adi)):
    if dosya_adi[i] == " ":
        dosya_adi = dosya_adi[:i] + "_" + dosya_adi[i + 1:]
        bosluk += 1

print("Yeni ad:", dosya_adi)
print(bosluk, "boşluk değiştirildi.")
