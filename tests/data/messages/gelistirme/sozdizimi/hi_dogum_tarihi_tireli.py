dogum = 2001-08-15
print("Doğum tarihin:", dogum)
yil = int(input("Şu anki yıl: "))
yas = yil - int(dogum[:4])
print("Bu yıl", yas, "yaşına giriyorsun")
