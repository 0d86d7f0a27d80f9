# Basit bir alışveriş listesi
liste = ["ekmek", "süt", "yumurta"]
# yeni ürün ekle
    liste.append(input("Eklenecek ürün: "))
print("Listede", len(liste), "ürün var:")
for urun in liste:
    print("-", urun)
