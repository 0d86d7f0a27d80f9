# Selamlaşma
isim = input("İsmin: ")
print(“Merhaba”, isim)
print("Görüşürüz!")
print("İsmin", isim[0], "harfiyle başlıyor.")
