km = float(input("Kaç km yol? "))
litre = float(input("Kaç litre yakıt? "))
sonuc = litre / km * 100
print(f"100 km'de {sonuc:.2f} litre")
if sonuc > 8:
    print("Yakıt tüketimi yüksek.")
