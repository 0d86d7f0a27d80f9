isim = input(“Adınızı yazın: ”)
print(f"Tanıştığımıza memnun oldum {isim}.")
print(f"İsminiz {len(isim)} harften oluşuyor.")
