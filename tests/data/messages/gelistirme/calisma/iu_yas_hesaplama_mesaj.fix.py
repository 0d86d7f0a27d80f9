dogum = int(input("Doğum yılınız: "))
yas = 2024 - dogum
print("Bu yıl " + str(yas) + " yaşına giriyorsunuz.")
print("Hesaplama tamamlandı.")
