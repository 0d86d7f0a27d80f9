ad = input("Adınız: ")
print("Sevgili " + ad + ",
Kaydınız tamamlandı.")
print("İyi günler!")
print("Kullanıcı adınız: " + ad.lower())
print("Adınızın ilk iki harfi: " + ad[:2])
