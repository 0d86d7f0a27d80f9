dogru = int(input("Doğru sayısı: "))
yanlis = int(input("Yanlış sayısı: "))
toplam = dogru + yanlis
basari = dogru / toplam * 100
print(f"Başarı yüzdeniz: %{basari:.1f}")
