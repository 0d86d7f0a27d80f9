siparis = input("Sipariş: ")
cevap = input(f"{siparis} onaylıyor musunuz? ")
print("Sipariş onaylandı mı:", cevap.lower() == "evet")
print("Teşekkür ederiz!")
