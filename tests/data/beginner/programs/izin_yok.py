dosya = open("/sys/kernel/notes", "w")
dosya.write("not")
