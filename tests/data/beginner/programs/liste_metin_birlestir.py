alisveris = ["süt", "ekmek"]
print(alisveris + "yumurta")
