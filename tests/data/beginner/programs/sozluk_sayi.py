gunler = {1: "Pazartesi", 2: "Salı"}
print(gunler[7])
