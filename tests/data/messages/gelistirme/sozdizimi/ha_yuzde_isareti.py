print("Sezon sonu indirimi!")
fiyat = float(input("Ürünün etiket fiyatı: "))
indirimli = fiyat - fiyat * 25%
print(f"%25 indirimle yeni fiyat: {indirimli:.2f} TL")
