birinci = 5
print(birinci * 2)
