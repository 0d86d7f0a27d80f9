isim = input("İsminiz: ")
yaş = int(input("Yaşınız: "))
print(f"Merhaba {isim}, gelecek yıl {yaş + 1} yaşında olacaksın.")
