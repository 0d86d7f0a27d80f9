girdi = "   Merhaba, Python Dünyası!   "
temiz = girdi.strip()
print("[" + temiz + "]")
print(temiz.lower())
print("Virgül sayısı:", temiz.count(","))
print("Python kelimesinin yeri:", temiz.find("Python"))
