yas = "15"
print("Yaşınız: %d" % yas)
