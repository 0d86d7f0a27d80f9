alisveris = [
    "ekmek",
    "süt",
    "yumurta",
]
print("Alınacaklar:")
for urun in alisveris:
    print("*", urun)
