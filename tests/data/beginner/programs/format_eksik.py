mesaj = "{} ve {}".format("Ali")
print(mesaj)
