dogru = int(input("Doğru sayısı: "))
yanlis = int(input("Yanlış sayısı: "))
toplam = dogru + yanlis
basari = dogru / yanlis * 100
print(f"Başarı yüzdeniz: %{basari:.1f}")
