9a_sinifi = {"Ali": 72, "Berk": 88, "Cansu": 95}
ad = input("Öğrenci: ")
if ad in 9a_sinifi:
    print(ad, "notu:", 9a_sinifi[ad])
else:
    print("9A sınıfında böyle biri yok")
