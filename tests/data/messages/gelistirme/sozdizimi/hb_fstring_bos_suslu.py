isim = input("İsminiz: ")
yaş = int(input("Yaşınız: "))
print(f"Merhaba {}, gelecek yıl {yaş + 1} yaşında olacaksın.")
