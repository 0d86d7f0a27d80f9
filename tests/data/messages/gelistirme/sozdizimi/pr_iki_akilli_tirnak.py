print(“Merhaba”)
print(“Dünya”)
