metin = "Kitap okumak insanı geliştirir. Her gün biraz okumak gerekir."
cumleler = metin.split(".")
kelime_sayisi = len(metin.split())
print("Karakter sayısı:", len(metin))
print("Kelime sayısı:", kelime_sayisi)
print("Cümle sayısı:", len(cumleler) - 1)
