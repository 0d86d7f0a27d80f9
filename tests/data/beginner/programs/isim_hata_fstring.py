ad = "Zeynep"
print(f"Merhaba {adi}")
