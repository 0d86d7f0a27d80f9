notlar = [70, 85, 90, 65]
toplam = sum(notlar)
print(f"Sınıf ortalaması: {toplam / len(notlar)}")
