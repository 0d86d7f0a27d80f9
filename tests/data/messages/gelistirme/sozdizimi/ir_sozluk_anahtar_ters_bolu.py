ogrenci = {"ad": input("Ad: "), "not": int(input("Not: "))}
durum = "geçti" if ogrenci["not"] >= 50 else "kaldı"
print("Notu:", ogrenci["not"])
print(f"{ogrenci[\"ad\"]} dersten {durum}.")
