şehir = "Ankara"
posta_kodu = 06100
print(f"{şehir} posta kodu: {posta_kodu}")
print("Posta kodu uzunluğu:", len(str(posta_kodu)))
