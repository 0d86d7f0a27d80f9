adet = int(input("Kaç öğrencinin boyunu gireceksiniz? "))
toplam_boy = 0
for i in range(adet):
    boy = int(input(f"{i + 1}. öğrencinin boyu (cm): "))
    toplam_boy += boy
print(f"Boy ortalaması: {toplam_boy / adet:.1f} cm")
