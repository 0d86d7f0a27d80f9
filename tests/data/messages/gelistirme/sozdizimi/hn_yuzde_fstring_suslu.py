dogru = int(input("Doğru sayısı: "))
soru = 40
oran = dogru / soru * 100
print(f"Soru: {soru}, Doğru: {dogru}")
print(f"Başarı: %{oran:.1f")
