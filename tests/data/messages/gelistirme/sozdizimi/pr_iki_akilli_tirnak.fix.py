print("Merhaba")
print("Dünya")
